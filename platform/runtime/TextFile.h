#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Text files read and written byte for byte (8-bit text, no code page applied).

// The lines of a text: CR LF, LF alone or CR alone end a line; a last line without an end counts.
std::vector<std::string> SplitLines(const std::string& text);
// Every line followed by CR LF.
std::string JoinLines(const std::vector<std::string>& lines);

enum class FileRead { Read, Missing, TooLarge, Unreadable };

// Reads a whole regular file of at most maxBytes bytes into content. A missing file (or a link to
// one) is Missing; a file over the limit is TooLarge and is not read; anything that is not a
// regular file (a folder, a pipe, a device) or cannot be read is Unreadable, and then problem (when
// given) says why: "it is a folder", "Permission denied". content is set only when Read.
FileRead ReadWholeFile(const std::string& path, std::size_t maxBytes, std::string& content,
                       std::string* problem = nullptr);

// Creates or replaces a regular file with content, all or nothing: written beside it, synced, then
// renamed over it, so that a failed write (a full disk, a kill) leaves the old file whole. A symbolic
// link is followed: its target is replaced and the link stays. Anything else in the file's place (a
// folder, a pipe, a device) is left as it is. The replacement keeps the permissions of the file it
// replaces. Temporary files left beside it by an earlier save that was killed are removed. Raises
// EFCreateError ("Cannot create file \"<path>\": <why>") when it cannot write the file completely.
void ReplaceFile(const std::string& path, const std::string& content);

// Creates the folders of path that are missing, private to the user (as the folders for settings
// should be). Raises EFCreateError ("Cannot create folder \"<folder>\": <why>") when one cannot be made.
void CreateParentFolders(const std::string& path);
