list(APPEND UNIT_LINKS backoffice_ui ordering_core)
