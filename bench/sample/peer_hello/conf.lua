-- The hello draws as many pixels as the client and the bare window do.
function love.conf(t)
  t.window.width = 1280
  t.window.height = 720
end
