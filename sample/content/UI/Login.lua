Login = {}

local Session = require "Net.Session"

-- Upright, the card stands under the knight.
local PORTRAIT = {
  Logo = { 0, -152 }, News = { 0, -228 }, Card = { 0, -330 }, Title = { 0, -310 },
  Name = { 0, -392 }, SignIn = { 0, -474 }, SignInFocus = { 0, -474 }, Status = { 0, -540 },
}

Login.OnDestroy = Fit.Forget

local KEY_TAB, KEY_RETURN, KEY_SPACE = 9, 13, 32

function Login:Start()
  Fit.Arrange(self, PORTRAIT)
  local news, name = require "News", PlayerPrefs.GetString("name", "")
  self.News:set_text(news)
  self.Name:Init()  -- So that it knows its placeholder before that is replaced.
  if name ~= "" then self.Name:set_text(name) end
  self.Name:set_selected(true)  -- So that typing needs no tap first.
  print("login: " .. news)
end

-- Tab moves the focus between the name field and Sign in, and to the field from anywhere else. The
-- button shows a frame while it has the focus, and Return or Space then press it. (The field's
-- keyboard takes every other key while it is open.)
function Login:Update()
  if self.refocus then
    self.refocus = false
    self.Name:set_selected(true)
  end
  local onButton = Object.ReferenceEquals(UICamera.get_selectedObject(), self.SignIn)
  if Input.GetKeyDown(KEY_TAB) then
    if self.Name:get_selected() then
      UICamera.set_selectedObject(self.SignIn)
    else
      self.Name:set_selected(true)
    end
  elseif onButton and (Input.GetKeyDown(KEY_RETURN) or Input.GetKeyDown(KEY_SPACE)) then
    self:SignIn_OnClick()
  end
  self.SignInFocus:SetActive(Object.ReferenceEquals(UICamera.get_selectedObject(), self.SignIn))
end

function Login:SignIn_OnClick()
  if Session.name then return end
  local name = self.Name:get_text():gsub("%c", ""):match("^%s*(.-)%s*$")
  if name == "" then
    -- Back to where the name goes. A Return lets go of the field once this has answered, so the
    -- field takes the focus again in the next frame too.
    self.Name:set_selected(true)
    self.refocus = true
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
