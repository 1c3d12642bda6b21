// ludrava_assets carries no code of its own: its content is the compiled Qt
// resources (see CMakeLists.txt). A static library needs at least one source
// file, and this is it.
