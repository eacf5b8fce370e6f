#pragma once

#include "platform/errors.h"
#include "platform/printable.h"

#include <cstring>
#include <string>

// The one form of every file error: "<Action> file "<name>". <Reason>", the
// name shown printable.
[[noreturn]] inline void FailFile(const char *action, const std::string &fileName, const std::string &reason)
{
    throw EFileError(std::string(action) + " file \"" + PrintableText(fileName) + "\". " + reason);
}

[[noreturn]] inline void FailFileErrno(const char *action, const std::string &fileName, int error)
{
    FailFile(action, fileName, std::strerror(error));
}
