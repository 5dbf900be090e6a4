#pragma once

#include "support/resources/test_pack.h"

namespace test {

/// A few small battle assets.
///
///   Units/Hero   a model with the bones Root and Root/Arm, a 1 x 2 collider, and the machine
///                Units/HeroMachine
///   Units/Wolf   the same with Units/WolfMachine, which overrides the clips of Stand and Attack
///   Units/Arrow  a model without animation
///   Sounds/Hit (0.5 s), Sounds/Voice (2.3 s), Music/Theme, Music/Common/Win
///   Shakes/Side  along x, by as much as has gone of its 0.3 s; Shakes/Zoom: the same in the zoom
///   Camera       the battle camera, whose view is 10 high
///
/// The hero's machine has these states, all with clips of 1 s:
///
///   Stand (the default) and Run: loops, which the bool "run" switches over 0.1 s
///   Attack: by the trigger "attack"; plays Sounds/Voice for as long as the state lasts at 0.25,
///           calls the script function OnHit at 0.5 and shakes the camera at 0.75
///   Morph:  turns into the wolf at 0.5
///   Buff:   while "iBuff" is above 0, with the slots Stand, Swing and Dash
///   Dead:   by the trigger "die", and then Recycle
Sources BattleSources();

/// The battle screen's touch controls, in interface units of one pixel about the screen's middle:
///
///   Battle/Controls  a hub with six buttons and one portrait; its stick at (-400, -150), 400 wide;
///                    its buttons below (500, -250); a cancel zone of 100 x 100 at (200, 250)
///   UI/Prefab/Joystick/CommonSkillBtn, ItemSkillBtn, SkillBtn, HeroIconBtn   100 and 60 wide
///   Scene/SkillFilter/DirSkillFilter, MoveDirTip
Sources ControlSources();

}  // namespace test
