#pragma once

#include <QString>
#include <exception>

// What the error handler knows of an error that escaped an event handler:
// taken from the exception at the point where it was caught, so nothing of the
// exception object is needed afterwards (the handler may run later, on
// another thread, inside a nested event loop).
struct HataBilgisi {
    QString sinifAdi;      // the error's class ("db::DbError", "std::runtime_error")
    QString mesaj;         // the error's text
    QString gonderenSinif; // class of the object whose event handler raised it
    QString sqlState;      // database errors only
    int nativeCode = 0;    // database errors only
    bool baglantiKoptu = false; // the database error itself says the connection is gone
};

// Reads an exception caught with catch (...). A null pointer or an object that
// is not a std::exception gives the class "Bilinmeyen" and the text
// "Bilinmeyen hata".
HataBilgisi hataBilgisi(std::exception_ptr hata);
