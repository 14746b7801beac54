list(APPEND UNIT_LINKS backoffice_ui backoffice_core ordering_core)
