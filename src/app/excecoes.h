#pragma once

#include <exception>

// The application's exception handler: shows, in Portuguese, why an operation failed. Every
// exception that escapes an event handler comes here, and so does the failure of a run. It never
// throws; the silent abort of a cancelled run never reaches it.
void AppException(std::exception_ptr e);
