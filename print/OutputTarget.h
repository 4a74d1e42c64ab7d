#pragma once
// Where a save may write. A save replaces a regular file or creates a new one, and follows a
// symbolic link only onto a regular file, whose contents it then replaces (the link stays). It
// never writes onto a folder, a device, a pipe or a socket, nor through a link that leads to one
// of them or to nothing. No Qt.

#include <string>

struct OutputTarget {
    // The file to replace or create: the path itself, or the regular file a link leads to.
    std::string file;
    // Whether that file exists already: a save would replace it.
    bool exists = false;
    // Why nothing may be written there, as a Spanish phrase to follow the file's name ("es un
    // dispositivo, no un archivo"); empty when the save may go ahead.
    std::string refusal;
};

OutputTarget CheckOutputTarget(const std::string& path);
