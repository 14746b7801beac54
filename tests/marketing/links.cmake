list(APPEND UNIT_LINKS marketing_ui)
