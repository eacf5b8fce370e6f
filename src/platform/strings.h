#pragma once

#include <string>
#include <vector>

// A list of text lines, the buffer between a file on disk and the puzzle
// reader and writer. Lines are byte strings, kept exactly as they are.
class TStrings {
public:
    void Clear() { Lines.clear(); }
    void Add(std::string line) { Lines.push_back(std::move(line)); }
    int Count() const { return static_cast<int>(Lines.size()); }
    // A line outside the list reads as an empty line: the puzzle reader
    // judges a text that ends early by the empty lines that follow it.
    const std::string &Strings(int index) const;

    // Every line followed by CR LF.
    std::string Text() const;
    // Replaces the list by the lines of `text`; CR LF, CR alone and LF alone
    // each end a line, and a break at the very end adds no empty line.
    void SetText(const std::string &text);

    // Both raise EFileError naming the file and the reason. A failed load
    // leaves the list as it was; a failed save leaves the old file as it was.
    // File names are byte strings; see platform/file_io.h for devices,
    // FIFOs, links and the size limit.
    void LoadFromFile(const std::string &fileName);
    void SaveToFile(const std::string &fileName) const;

private:
    std::vector<std::string> Lines;
};
