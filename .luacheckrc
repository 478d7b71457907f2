-- Content runs in a sandbox whose globals are described in docs/content.md.
std = "lua54"
read_globals = { "object", "scene", "call" }
-- Every capitalised global is the constructor of an engine or game type; the loader checks those names.
ignore = { "113/[A-Z].*" }
max_line_length = 120
