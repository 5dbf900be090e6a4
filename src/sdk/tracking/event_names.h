/*
 * Gives the strings that QVTrack builds its events from: an event's name goes to the Java side on
 * its own, while keys and group names go into the JSON text beside it. The strings are inline
 * statics, so the program holds one copy of each however many files include this header. They last
 * until the program ends, which lets QVTrack pass them by reference and as string views without
 * copying. The values are what gets sent, so editing one changes the outgoing data, while renaming
 * a constant does not.
 */
#pragma once

#include <string>

#include "base/types/annotations.h"

// The words of the tracking service, odd spellings included.

namespace client {

/// The groups of button events.
struct SK_STATIC QVTrackType {
  // PushLoadingEvent sends this group with its own id and with each id it had held back, wherever
  // that held id came from.
  static inline const std::string QV_LOADING = "Loading";
  static inline const std::string QV_MAINSCENE = "MainScene";
  // PushMicEvent picks this group for switches made in a room, in game modes 8 and 9.
  static inline const std::string QV_FIGHT = "Fight";
  // PushMicEvent picks this group for game state 10, whatever the mode, unless a room case matched
  // first.
  static inline const std::string QV_BATTLE = "Battle";
  static inline const std::string QV_SETTLEMENT = "Settlement";
};

/// The names of events.
struct SK_STATIC QVEventType {
  static inline const std::string QV_TRACK_ACTIVE = "qv_sdk_active";
  static inline const std::string QV_TRACK_LOGIN = "qv_sdk_login";
  // Used in two ways. TrackLoginSuccess sends it as an event name, then holds it as an id, so it
  // can go out a second time as the gid of a fixed event in the group "Loading".
  // QV_TRACK_CREATE_ROLE is used the same way.
  static inline const std::string QV_TRACK_LOGIN_SUCCESS = "qv_sdk_login_success";
  static inline const std::string QV_TRACK_LOGIN_FAIL = "qv_sdk_login_fail";
  static inline const std::string QV_TRACK_LOGIN_CANCEL = "qv_sdk_login_cancel";
  static inline const std::string QV_TRACK_LOGOUT = "qv_sdk_logout";
  static inline const std::string QV_TRACK_CREATE_ROLE = "qv_sdk_create_role";
  static inline const std::string QV_TRACK_ENTER_GAME = "qv_sdk_enter_game";
  static inline const std::string QV_TRACK_ROLE_UPGRADE = "qv_sdk_role_upgrade";
  static inline const std::string QV_TRACK_USE_ITEM = "qv_sdk_use_item";
  static inline const std::string QV_TRACK_REWARD = "qv_sdk_reward";
  // TrackCustomEvent sends this with a single key, QVEventParamCustomInfo, which carries the
  // caller's whole text.
  static inline const std::string QV_TRACK_CUSTOM = "qv_sdk_custom";
  static inline const std::string QV_TRACK_PASS_ENTER = "qv_sdk_pass_enter";
  static inline const std::string QV_TRACK_PASS_RESULT = "qv_sdk_pass_result";
  // The one event name behind every PushButtonEvent call. What tells buttons apart is in the JSON:
  // with id "3016" and group "Battle", the name is still "qv_sdk_fixed_event", and the two values
  // travel under QVEventParamEventGid and QVEventParamEventPid.
  static inline const std::string QV_TRACK_FIXED_EVENT = "qv_sdk_fixed_event";
  static inline const std::string QV_TRACK_ACTIVITY = "qv_sdk_activity";
  // From here on the values are digits, but they stay strings because QVTrack takes names and ids
  // alike as text. GetRecordTrack joins ids with commas, so an id must not contain one if the
  // trail is to be split again.
  static inline const std::string QV_TRACK_AUTOBATTLE = "3016";
  static inline const std::string QV_TRACK_CANCELBATTLE = "3017";
  static inline const std::string QV_TRACK_UPMOUNT = "3018";
  static inline const std::string QV_TRACK_DOWNMOUNT = "3019";
  static inline const std::string QV_TRACK_BATTLE = "3034";
  static inline const std::string QV_TRACK_SYSTEM = "3035";
  // Shares its prefix with the group QVTrackType::QV_LOADING but holds a number in text form, as
  // the six constants above do. The group's value is a word.
  static inline const std::string QV_LOADING_GAMEQUIT = "9998";
  static inline const std::string QV_LOADING_GAMELOGOUT = "9999";
};

/// The keys of an event's JSON.
struct SK_STATIC QVEventParamName {
  static inline const std::string QVEventParamAdId = "qv_track_ad_id";
  static inline const std::string QVEventParamAppId = "qv_track_app_id";
  static inline const std::string QVEventParamGameId = "qv_track_game_id";
  static inline const std::string QVEventParamChannelId = "qv_track_channel_id";
  static inline const std::string QVEventParamPackSuffix = "qv_track_pack_suffix";
  static inline const std::string QVEventParamGPUModel = "qv_track_gpu_model";
  static inline const std::string QVEventParamGPUMemorySize = "qv_track_gpu_memory_size";
  static inline const std::string QVEventParamGPUVersion = "qv_track_gpu_version";
  static inline const std::string QVEventParamPassportId = "qv_track_passport_id";
  static inline const std::string QVEventParamPassportName = "qv_track_passport_name";
  static inline const std::string QVEventParamPassportType = "qv_track_passport_type";
  static inline const std::string QVEventParamPassportBalance = "qv_track_passport_balance";
  static inline const std::string QVEventParamServerId = "qv_track_server_id";
  static inline const std::string QVEventParamServerName = "qv_track_server_name";
  static inline const std::string QVEventParamRoleId = "qv_track_role_id";
  static inline const std::string QVEventParamRoleName = "qv_track_role_name";
  static inline const std::string QVEventParamRoleLevel = "qv_track_role_level";
  // The value puts "role" before "create", unlike the constant's name. Search for the value itself
  // when matching sent data to this list.
  static inline const std::string QVEventParamCreateRoleTime = "qv_track_role_create_time";
  static inline const std::string QVEventParamDelRoleTime = "qv_track_role_del_time";
  static inline const std::string QVEventParamRoleUnion = "qv_track_role_union";
  static inline const std::string QVEventParamRoleBalance = "qv_track_role_balance";
  static inline const std::string QVEventParamRoleCareer = "qv_track_role_career";
  static inline const std::string QVEventParamRoleGender = "qv_track_role_gender";
  static inline const std::string QVEventParamRoleFaction = "qv_track_role_faction";
  static inline const std::string QVEventParamMoney1 = "qv_track_money1";
  static inline const std::string QVEventParamMoney2 = "qv_track_money2";
  // TrackLogout sends its argument under this key, and it is the only key of that event.
  static inline const std::string QVEventParamExperience = "qv_track_exprience";
  static inline const std::string QVEventParamMessage = "qv_track_message";
  static inline const std::string QVEventParamCustomInfo = "qv_track_customInfo";
  static inline const std::string QVEventParamPassId = "qv_track_pass_id";
  static inline const std::string QVEventParamClass = "qv_track_class";
  static inline const std::string QVEventParamResultId = "qv_track_result_id";
  // Sent by both TrackPassEnter and TrackPassResult, together with the pass id and the class. The
  // result adds QVEventParamResultTime.
  static inline const std::string QVEventParamEnterTime = "qv_track_enter_time";
  static inline const std::string QVEventParamResultTime = "qv_track_result_time";
  static inline const std::string QVEventParamKey1 = "qv_track_key1";
  static inline const std::string QVEventParamKey2 = "qv_track_key2";
  static inline const std::string QVEventParamKey3 = "qv_track_key3";
  // Carries the id of the button, although "gid" could be read as a group's id. The group's name
  // goes under QVEventParamEventPid, so swapping the two would still give well-formed JSON with
  // the wrong meaning.
  static inline const std::string QVEventParamEventGid = "qv_track_event_gid";
  static inline const std::string QVEventParamEventPid = "qv_track_event_pid";
  static inline const std::string QVEventParamEventDesc = "qv_track_event_desc";
  static inline const std::string QVEventParamOperationType = "qv_track_operation_type";
  // The values of the activity keys contain "product", which the constants' names leave out.
  static inline const std::string QVEventParamActivityTime = "qv_track_product_activity_time";
  static inline const std::string QVEventParamActivityId = "qv_track_product_activity_id";
  static inline const std::string QVEventParamActivityType1 = "qv_track_product_activity_type1";
  static inline const std::string QVEventParamActivityType2 = "qv_track_product_activity_type2";
  static inline const std::string QVEventParamActivityType3 = "qv_track_product_activity_type3";
  static inline const std::string QVEventParamRoleFight = "qv_track_role_fight";
  static inline const std::string QVEventParamGameQuit = "qv_track_game_quit";
};

}  // namespace client
