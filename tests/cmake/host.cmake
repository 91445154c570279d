# The desktop host's own pieces (input routing), with the engine's interface fixtures.
hemline_tests(host_tests host hemline_host)
