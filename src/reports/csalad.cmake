# The report family: definitions, entry routines, text lists, dispatch.
