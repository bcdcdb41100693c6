# The layer table, in DESIGN order: a folder under src/, then what its library may use (layers
# above it, and outside libraries). An include may reach only the layers an entry names, directly
# or through them. Adding a layer is one line here; its folder gets its library once it exists.
wordgame_layer(engine/core   Threads::Threads)
wordgame_layer(engine/io     engine/core nlohmann_json::nlohmann_json Wordgame::IcuHeaders)
wordgame_layer(engine/ui     engine/io PkgConfig::SDL2 PkgConfig::PNG)
wordgame_layer(engine/audio  engine/io PkgConfig::SDL2 Wordgame::MixerHeaders)
wordgame_layer(engine/render engine/ui PkgConfig::SDL2 PkgConfig::PIXMAN)
wordgame_layer(sdk           engine/ui engine/audio engine/render Wordgame::CurlHeaders)
wordgame_layer(framework     engine/ui engine/audio engine/render sdk Wordgame::CryptoHeaders)
wordgame_layer(config        framework sdk)
wordgame_layer(analytics     config)
wordgame_layer(ads           analytics)
wordgame_layer(services      ads)
wordgame_layer(game          framework services)
wordgame_layer(menus         game)
wordgame_layer(app           menus game)
