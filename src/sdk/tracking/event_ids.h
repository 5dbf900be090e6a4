#pragma once

#include <string>

#include "base/types/annotations.h"

// The ids under which the tracking service knows steps and buttons.

namespace client {

/// Of the group "Loading".
struct SK_STATIC QVLoadingEventID {
  static inline const std::string QV_LOADING_OPENAPP = "1001";
  static inline const std::string QV_LOADING_ZIPBEGIN = "1002";
  static inline const std::string QV_LOADING_ZIPEND = "1003";
  static inline const std::string QV_LOADING_LOGINPANEL = "1004";
  static inline const std::string QV_LOADING_LOGINSUCCESS = "1005";
  static inline const std::string QV_LOADING_CHANGEAREA = "1006";
  static inline const std::string QV_LOADING_STARTGAME = "1007";
  static inline const std::string QV_LOADING_CREATEROLEPANEL = "1008";
  static inline const std::string QV_LOADING_DICENAME = "1009";
  static inline const std::string QV_LOADING_CREATEROLE = "1010";
  static inline const std::string QV_LOADING_FINISHCREATEROLE = "1011";
  static inline const std::string QV_LOADING_NEWBIEGUIDE = "1012";
  static inline const std::string QV_LOADING_ENTERMAINSCENE = "1013";
};

/// Of the group "MainScene".
struct SK_STATIC QVMainSceneEventID {
  static inline const std::string QV_MAINSCENE_TOGETHERGAME = "2001";
  static inline const std::string QV_MAINSCENE_TOGETHERGAME_SINGLEPLAYER = "2002";
  static inline const std::string QV_MAINSCENE_TOGETHERGAME_RELAXPLAYER = "2003";
  static inline const std::string QV_MAINSCENE_TOGETHERGAME_ROOMPLAYER = "2004";
  static inline const std::string QV_MAINSCENE_RANK = "2005";
  static inline const std::string QV_MAINSCENE_WQRB = "2006";
  static inline const std::string QV_MAINSCENE_ENTERRAFFLE = "2007";
  static inline const std::string QV_MAINSCENE_RAFFLESUCCESS = "2008";
  static inline const std::string QV_MAINSCENE_ACTIVITY = "2009";
  static inline const std::string QV_MAINSCENE_ACTIVITY_7DAYSSIGNIN = "2010";
  static inline const std::string QV_MAINSCENE_ACTIVITY_NOONSIGNIN = "2011";
  static inline const std::string QV_MAINSCENE_ACTIVITY_NIGHTSIGNIN = "2012";
  static inline const std::string QV_MAINSCENE_TASK = "2013";
  static inline const std::string QV_MAINSCENE_TASK_FIRSTVICTORY = "2014";
  static inline const std::string QV_MAINSCENE_FRIEND = "2015";
  static inline const std::string QV_MAINSCENE_FRIEND_SENDMONEY = "2016";
  static inline const std::string QV_MAINSCENE_FRIEND_GETMONEY = "2017";
  static inline const std::string QV_MAINSCENE_SHARE = "2018";
  static inline const std::string QV_MAINSCENE_SHARE_BTN = "2019";
  static inline const std::string QV_MAINSCENE_BINDPHONE = "2020";
  static inline const std::string QV_MAINSCENE_BINDPHONE_COMMIT = "2021";
  static inline const std::string QV_MAINSCENE_CHAT = "2022";
  static inline const std::string QV_MAINSCENE_CHAT_FACEBTN = "2023";
  static inline const std::string QV_MAINSCENE_SETTING_SERVICE = "2024";
  static inline const std::string QV_MAINSCENE_AddressList = "2025";
  static inline const std::string QV_MAINSCENE_OpenAddressAuthor = "2026";
  static inline const std::string QV_MAINSCENE_InviteAddress = "2027";
  static inline const std::string QV_MAINSCENE_HadInvitedAddress = "2028";
  static inline const std::string QV_MAINSCENE_ReInvitedAddress = "2029";
  static inline const std::string QV_MAINSCENE_ShareToQQ = "2030";
  static inline const std::string QV_MAINSCENE_ShareToWX = "2031";
};

/// Of the group "Fight".
struct SK_STATIC QVFightEventID {
  static inline const std::string QV_FIGHT_RANKMODE_INVITE_FRIEND = "3001";
  static inline const std::string QV_FIGHT_RANKMODE_INVITE_SUCCESS = "3002";
  static inline const std::string QV_FIGHT_RANKMODE_CHATINPUT = "3003";
  static inline const std::string QV_FIGHT_RANKMODE_FACEBTN = "3004";
  static inline const std::string QV_FIGHT_RANKMODE_OPEN_LISTENVOICE = "3005";
  static inline const std::string QV_FIGHT_RANKMODE_CLOSE_LISTENVOICE = "3006";
  static inline const std::string QV_FIGHT_RANKMODE_OPEN_MICROPHONE = "3007";
  static inline const std::string QV_FIGHT_RANKMODE_CLOSE_MICROPHONE = "3008";
  static inline const std::string QV_FIGHT_TOGETHERGAMEMODE_INVITE_FRIEND = "3009";
  static inline const std::string QV_FIGHT_TOGETHERGAMEMODE_INVITE_SUCCESS = "3010";
  static inline const std::string QV_FIGHT_TOGETHERGAMEMODE_CHATINPUT = "3011";
  static inline const std::string QV_FIGHT_TOGETHERGAMEMODE_FACEBTN = "3012";
  static inline const std::string QV_FIGHT_TOGETHERGAMEMODE_OPEN_LISTENVOICE = "3013";
  static inline const std::string QV_FIGHT_TOGETHERGAMEMODE_CLOSE_LISTENVOICE = "3014";
  static inline const std::string QV_FIGHT_TOGETHERGAMEMODEE_OPEN_MICROPHONE = "3015";
  static inline const std::string QV_FIGHT_TOGETHERGAMEMODE_CLOSE_MICROPHONE = "3016";
};

/// Of the group "Battle".
struct SK_STATIC QVBattleEventID {
  static inline const std::string QV_BATTLE_CHOOSEHERO_CHAT = "4001";
  static inline const std::string QV_BATTLE_CHOOSEHERO_QUICKMSG = "4002";
  static inline const std::string QV_BATTLE_CHOOSEHERO_CLOSE_LISTENVOICE = "4003";
  static inline const std::string QV_BATTLE_CHOOSEHERO_OPEN_LISTENVOICE = "4004";
  static inline const std::string QV_BATTLE_CHOOSEHERO_OPEN_MICROPHONE = "4005";
  static inline const std::string QV_BATTLE_CHOOSEHERO_CLOSE_MICROPHONE = "4006";
  static inline const std::string QV_BATTLE_BATTLING_CLOSE_LISTENVOICE = "4007";
  static inline const std::string QV_BATTLE_BATTLING_OPEN_LISTENVOICE = "4008";
  static inline const std::string QV_BATTLE_BATTLING_OPEN_MICROPHONE = "4009";
  static inline const std::string QV_BATTLE_BATTLING_CLOSE_MICROPHONE = "4010";
  static inline const std::string QV_BATTLE_BATTLING_QUICKMSG = "4011";
  static inline const std::string QV_BATTLE_BATTLING_QUICKMSGSUCCESS = "4012";
};

/// Of the group "Settlement".
struct SK_STATIC QVSettlementEventID {
  static inline const std::string QV_SETTLEMENT_ADDFRIEND = "5001";
  static inline const std::string QV_SETTLEMENT_REPORTFRIEND = "5002";
  static inline const std::string QV_SETTLEMENT_CONTRIBUTE = "5003";
  static inline const std::string QV_SETTLEMENT_DEMAGE = "5004";
  static inline const std::string QV_SETTLEMENT_BATTLE = "5005";
};

}  // namespace client
