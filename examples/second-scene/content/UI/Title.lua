-- The title screen.
Title = {}

function Title:Start() print("title") end

-- The UIButtonMessage of the object Play calls this.
function Title:Play_OnClick() SceneLoader.get_Instance():LoadScene("Play") end
