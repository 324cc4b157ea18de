# Tests of the report family: golden text lists and layouts, modes, dispatch.
