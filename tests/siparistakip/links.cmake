list(APPEND UNIT_LINKS ordering_ui)
