list(APPEND UNIT_LINKS ordering_core)
