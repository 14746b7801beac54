# The TLS loopback listener plays the server's side of the handshake.
find_package(OpenSSL 3 REQUIRED COMPONENTS SSL Crypto)
list(APPEND UNIT_LINKS OpenSSL::SSL OpenSSL::Crypto)
