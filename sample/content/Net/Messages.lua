-- The messages of server/messages.h, which says what their bodies hold.
local Messages = {
  HELLO = 100000, LOGIN = 100001, WELCOME = 100002, PING = 104002, PONG = 104003,
  LINK_UP = 101000, JOIN = 103010, ENTER = 103011, COMMAND = 101002, FRAME = 101003,

  handlers = {},  -- By id. Each gets the body as a Buffer.
}

function Messages.Body(address, length)
  return length > 0 and Buffer.Copy(address, length) or Buffer.New()
end

function Messages.Dispatch(id, address, length)
  local handler = Messages.handlers[id]
  if handler then handler(Messages.Body(address, length)) end
end

function Messages.ToLobby(id, body)
  body = body or Buffer.New()
  LuaNetwork.PlayerSendNetMessage(id, body, #body)
end

function Messages.ToBattle(id, body) LuaNetwork.BattleSendNetMessage(id, body, #body) end

return Messages
