/*
 * Turns calls about logins, roles, passes and buttons into an event name and a JSON object, and
 * hands both to a static Java method. The Track methods and PushButtonEvent go through Send, which
 * writes the JSON and calls PushTrackEvent. Button ids also enter a trail that lasts until logout.
 * Ids that come before the player is known wait in a second queue, and PushLoadingEvent later
 * sends them as button events.
 */
#include "sdk/tracking/qv_track.h"

#include <array>

#include <nlohmann/json.hpp>

#include "base/immortal.h"
#include "platform/engine/scene/player_prefs.h"
#include "sdk/json/json_text.h"
#include "sdk/tracking/event_ids.h"
#include "sdk/tracking/event_names.h"

namespace client {
namespace {

using OrvanEngine::PlayerPrefs;
using Key = QVEventParamName;

// PushMicEvent compares its plain int arguments with these values, so they must stay equal to the
// numbers its callers pass.
constexpr int kRankMode = 8;
constexpr int kTogetherMode = 9;
constexpr int kInRoom = 1;
constexpr int kInBattle = 10;
constexpr int kListening = 1;

}  // namespace

// The constructor is private, so the object is made here, on the first call. Later calls find the
// reference set and return the same object, with the same two queues.
Ref<QVTrack> QVTrack::SharedInstance() {
  Ref<QVTrack>& mInstance = base::Immortal<Ref<QVTrack>>();
  if (!mInstance) mInstance = Ref<QVTrack>::Adopt(new QVTrack());
  return mInstance;
}

// The Java method is looked up by this name at run time, so the C++ compiler cannot notice a
// mismatch with the Java side.
void QVTrack::PushTrackEvent(Text eventName, Text eventValue) const {
  mAndroidObj.CallStatic("EventTrackByJson", eventName, eventValue);
}

// Ids "3016" and "3017" give "3016,3017,", and an empty trail gives an empty string. Reading does
// not clear the trail.
std::string QVTrack::GetRecordTrack() const {
  std::string trail;
  for (Text id : mRecordTrackQueue) trail += id + ",";
  return trail;
}

// Sends before recording, so an id whose sending throws does not enter the trail.
void QVTrack::PushButtonEvent(Text eventId, Text groupName) {
  Send(QVEventType::QV_TRACK_FIXED_EVENT,
       {{Key::QVEventParamEventGid, eventId}, {Key::QVEventParamEventPid, groupName}});
  RecordTrack(eventId);
}

// Asking also marks the pair as seen, so a second call with the same arguments returns false. Only
// the presence of the key counts; the stored 0 is never read here.
bool QVTrack::IsFirstTrack(Text playerName, Text eventId) const {
  if (PlayerPrefs::HasKey(playerName + eventId)) return false;
  PlayerPrefs::SetInt(playerName + eventId, 0);
  return true;
}

// An empty name still counts as a known player; only nullopt holds the id. If this player has
// already sent the id, the method returns before the loop and the held ids keep waiting for an id
// that is new.
void QVTrack::PushLoadingEvent(const std::optional<std::string>& playerName, Text eventId) {
  if (!playerName) return PushTempQueue(eventId);
  if (!IsFirstTrack(*playerName, eventId)) return;
  // The id is removed after it is sent, because PushButtonEvent gets a reference into the queue.
  // If sending throws, that id is still at the front for the next try. Held ids are not checked
  // with IsFirstTrack.
  for (; !mTempQueue.empty(); mTempQueue.pop_front()) {
    PushButtonEvent(mTempQueue.front(), QVTrackType::QV_LOADING);
  }
  PushButtonEvent(eventId, QVTrackType::QV_LOADING);
}

void QVTrack::PushMicEvent(int gameMode, int gameState, int variety, bool state) {
  using Fight = QVFightEventID;
  using Battle = QVBattleEventID;

  // The ids of listening on and off, then of the microphone on and off.
  const auto push = [&](Text group, const std::array<std::string, 4>& ids) {
    // Listening uses places 0 and 1, the microphone 2 and 3, with "on" first in each pair. Variety
    // 1 with state false gives 0 + 1 = 1, listening off; variety 2 with state true gives 2 + 0 =
    // 2, microphone on. The arrays below must keep this order.
    PushButtonEvent(ids[(variety == kListening ? 0 : 2) + (state ? 0 : 1)], group);
  };
  if (gameMode == kRankMode && gameState == kInRoom) {
    push(QVTrackType::QV_FIGHT,
         {Fight::QV_FIGHT_RANKMODE_OPEN_LISTENVOICE, Fight::QV_FIGHT_RANKMODE_CLOSE_LISTENVOICE,
          Fight::QV_FIGHT_RANKMODE_OPEN_MICROPHONE, Fight::QV_FIGHT_RANKMODE_CLOSE_MICROPHONE});
  } else if (gameMode == kTogetherMode && gameState == kInRoom) {
    push(QVTrackType::QV_FIGHT, {Fight::QV_FIGHT_TOGETHERGAMEMODE_OPEN_LISTENVOICE,
                                 Fight::QV_FIGHT_TOGETHERGAMEMODE_CLOSE_LISTENVOICE,
                                 Fight::QV_FIGHT_TOGETHERGAMEMODEE_OPEN_MICROPHONE,
                                 Fight::QV_FIGHT_TOGETHERGAMEMODE_CLOSE_MICROPHONE});
  } else if (gameState == kInBattle) {
    // The mode is not looked at here, so modes 8 and 9 in state 10 arrive here too. Any
    // combination that matches no branch sends nothing.
    push(QVTrackType::QV_BATTLE,
         {Battle::QV_BATTLE_BATTLING_OPEN_LISTENVOICE, Battle::QV_BATTLE_BATTLING_CLOSE_LISTENVOICE,
          Battle::QV_BATTLE_BATTLING_OPEN_MICROPHONE, Battle::QV_BATTLE_BATTLING_CLOSE_MICROPHONE});
  }
}

void QVTrack::TrackLoginSuccess(Text passportId, Text passportName) {
  Send(QVEventType::QV_TRACK_LOGIN_SUCCESS,
       {{Key::QVEventParamPassportId, passportId}, {Key::QVEventParamPassportName, passportName}});
  // The player may not be known yet at login, so the id is also held for the loading events.
  PushTempQueue(QVEventType::QV_TRACK_LOGIN_SUCCESS);
}

void QVTrack::TrackCreateRole(Text serverId, Text serverName, Text roleId, Text roleName) {
  Send(QVEventType::QV_TRACK_CREATE_ROLE, {{Key::QVEventParamServerId, serverId},
                                           {Key::QVEventParamServerName, serverName},
                                           {Key::QVEventParamRoleId, roleId},
                                           {Key::QVEventParamRoleName, roleName}});
  PushTempQueue(QVEventType::QV_TRACK_CREATE_ROLE);
}

void QVTrack::TrackEnterGame(Text serverId, Text serverName, Text roleId, Text roleName,
                             Text roleLevel) const {
  Send(QVEventType::QV_TRACK_ENTER_GAME, {{Key::QVEventParamServerId, serverId},
                                          {Key::QVEventParamServerName, serverName},
                                          {Key::QVEventParamRoleId, roleId},
                                          {Key::QVEventParamRoleName, roleName},
                                          {Key::QVEventParamRoleLevel, roleLevel}});
}

void QVTrack::TrackRoleUpgrade(Text roleLevel) const {
  Send(QVEventType::QV_TRACK_ROLE_UPGRADE, {{Key::QVEventParamRoleLevel, roleLevel}});
}

void QVTrack::TrackLogout(Text exper) {
  Send(QVEventType::QV_TRACK_LOGOUT, {{Key::QVEventParamExperience, exper}});
  // Starts the next session with an empty trail. Held loading ids stay in their own queue.
  mRecordTrackQueue.clear();
}

void QVTrack::TrackCustomEvent(Text json) const {
  Send(QVEventType::QV_TRACK_CUSTOM, {{Key::QVEventParamCustomInfo, json}});
}

void QVTrack::TrackPassEnter(Text entertime, Text passId, Text classstr) const {
  Send(QVEventType::QV_TRACK_PASS_ENTER, {{Key::QVEventParamEnterTime, entertime},
                                          {Key::QVEventParamPassId, passId},
                                          {Key::QVEventParamClass, classstr}});
}

void QVTrack::TrackPassResult(Text entertime, Text resulttime, Text passId, Text classstr) const {
  Send(QVEventType::QV_TRACK_PASS_RESULT, {{Key::QVEventParamEnterTime, entertime},
                                           {Key::QVEventParamResultTime, resulttime},
                                           {Key::QVEventParamPassId, passId},
                                           {Key::QVEventParamClass, classstr}});
}

void QVTrack::Append(std::deque<std::string>& queue, Text id) {
  // Makes room before adding, so a queue never exceeds 50: the 51st id pushes out the first.
  // Testing for equality is enough because this is the only place where the queues grow, by one
  // each time.
  if (queue.size() == QUEUESIZE) queue.pop_front();
  queue.push_back(id);
}

// The members are views of the callers' strings and are valid only during this call, so they must
// not be stored. Their order in the list is their order in the JSON.
void QVTrack::Send(Text event, Members members) const {
  std::string json;  // With a blank after each comma and none after a colon, as the tracker has it.
  for (const auto& [key, value] : members) {
    // The text is empty only before the first pair, so the separator falls between pairs and never
    // at the start.
    json += (json.empty() ? "" : ", ") + CompactJson(key) + ":" + CompactJson(value);
  }
  PushTrackEvent(event, "{" + json + "}");
}

}  // namespace client
