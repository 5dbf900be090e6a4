Login = {}

local Session = require "Net.Session"

-- Upright, the card stands under the knight.
local PORTRAIT = {
  Logo = { 0, -152 }, News = { 0, -228 }, Card = { 0, -330 }, Title = { 0, -310 },
  Name = { 0, -392 }, SignIn = { 0, -474 }, Status = { 0, -540 },
}

Login.OnDestroy = Fit.Forget

function Login:Start()
  Fit.Arrange(self, PORTRAIT)
  local news, name = require "News", PlayerPrefs.GetString("name", "")
  self.News:set_text(news)
  self.Name:Init()  -- So that it knows its placeholder before that is replaced.
  if name ~= "" then self.Name:set_text(name) end
  self.Name:set_selected(true)  -- So that typing needs no tap first.
  print("login: " .. news)
end

function Login:SignIn_OnClick()
  if Session.name then return end
  local name = self.Name:get_text():gsub("%c", ""):match("^%s*(.-)%s*$")
  if name == "" then
    self.Name:set_selected(true)  -- Back to where the name goes.
    return self.Status:set_text("[E0564B]Type a name first[-]")
  end

  PlayerPrefs.SetString("name", name)
  self.Status:set_text("Signing in")
  Session.SignIn(name)
end

Login.Name_OnSubmit = Login.SignIn_OnClick

-- Whatever the status said is past once the name changes.
function Login:Name_OnChangeValue()
  if not Session.name then self.Status:set_text("") end
end
