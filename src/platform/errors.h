#pragma once

#include <exception>
#include <string>
#include <utility>

// Root of the errors raised by the platform layer. Front ends catch this one
// class and show Message() as it stands.
class EPlatformError : public std::exception {
public:
    explicit EPlatformError(std::string message) : MessageText(std::move(message)) {}
    const std::string &Message() const { return MessageText; }
    const char *what() const noexcept override { return MessageText.c_str(); }
    // The 1-based line of the text being read when the error arose, 0 when
    // unknown; the message itself never carries it.
    int Line() const { return LineNumber; }
    void SetLine(int line) { LineNumber = line; }
    // The file whose lines were being read, where the reader's caller knows
    // it; empty otherwise. The message never carries it either.
    const std::string &FileName() const { return FileNameText; }
    void SetFileName(std::string fileName) { FileNameText = std::move(fileName); }

private:
    std::string MessageText;
    int LineNumber = 0;
    std::string FileNameText;
};

// A text that is not a number of the expected form.
class EConvertError : public EPlatformError {
public:
    using EPlatformError::EPlatformError;
};

// An index past the end of a string.
class ERangeError : public EPlatformError {
public:
    ERangeError() : EPlatformError("Range check error") {}
};

// A file that cannot be opened, read or written.
class EFileError : public EPlatformError {
public:
    using EPlatformError::EPlatformError;
};
