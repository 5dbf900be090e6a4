/*
 * Defines the messages that input sources pass to InputControl::DoMsg. Each class fixes its own id
 * in its constructor, and DoMsg uses that id together with the class to choose the command.
 */
#pragma once

#include <string>

#include "network/lockstep/defines.h"
#include "platform/engine/math/vector2.h"

namespace client {

/// What the player asks for, before it becomes a lock-step command.
class InputData : public HostObject {
 public:
  // Public and writable, but it has to keep matching the class, or DoMsg drops the message.
  int msg_id_ = 0;  ///< From ActionDefine.

 protected:
  explicit InputData(int id) : msg_id_(id) {}
};

class MoveData final : public InputData {
 public:
  MoveData(float x, float y)
      : InputData(LockStepSever::ActionDefine::ActionMove), direction_(x, y) {}

  OrvanEngine::Vector2 direction_;  ///< Each axis in -1..1.

  std::string ToString() const override;
};

class StopData final : public InputData {
 public:
  StopData(float x, float y)
      : InputData(LockStepSever::ActionDefine::ActionStop), position_(x, y) {}
  StopData() : StopData(0, 0) {}

  OrvanEngine::Vector2 position_;  ///< No command carries it.

  std::string ToString() const override;
};

class SkillData final : public InputData {
 public:
  SkillData(OrvanEngine::Vector2 position, OrvanEngine::Vector2 direction, int id, int targetIndex)
      : InputData(LockStepSever::ActionDefine::ActionSkill),
        position_(position),
        direction_(direction),
        id_(id),
        targetIndex_(targetIndex) {}

  // Travels as v2 and v3 of the command, after the direction in v0 and v1.
  OrvanEngine::Vector2 position_;  ///< In battle coordinates.
  OrvanEngine::Vector2 direction_;
  // Also the key by which a repeated cast is recognised within one hand-over.
  int id_;
  int targetIndex_;

  std::string ToString() const override;
};

}  // namespace client
