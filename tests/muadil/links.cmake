list(APPEND UNIT_LINKS catalogue_ui)
