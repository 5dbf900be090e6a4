Login = {}

local Session = require "Net.Session"

function Login:Start()
  local news, name = require "News", PlayerPrefs.GetString("name", "")
  self.News:set_text(news)
  self.Name:Init()  -- So that it knows its placeholder before that is replaced.
  if name ~= "" then self.Name:set_text(name) end
  print("login: " .. news)
end

function Login:SignIn_OnClick()
  if Session.name then return end
  local name = self.Name:get_text():gsub("%c", ""):match("^%s*(.-)%s*$")
  if name == "" then return self.Status:set_text("[E0564B]Type a name first[-]") end

  PlayerPrefs.SetString("name", name)
  self.Status:set_text("Signing in")
  Session.SignIn(name)
end

Login.Name_OnSubmit = Login.SignIn_OnClick
