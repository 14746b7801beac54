list(APPEND UNIT_LINKS finance_ui)
