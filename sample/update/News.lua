return "New in 1.0.1: the battle has music"
