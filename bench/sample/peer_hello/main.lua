-- The general engine's hello, which our start is shown against: a rectangle and a text, from the
-- program's start to its first presented frame, after which it ends.
function love.run()
  return function()
    love.graphics.clear(0.1, 0.1, 0.1)
    love.graphics.rectangle("fill", 100, 100, 200, 120)
    love.graphics.print("Hello", 100, 260)
    love.graphics.present()
    return 0
  end
end
