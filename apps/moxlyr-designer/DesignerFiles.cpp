#include "DesignerFiles.h"

#include "vcl/win32/Snapshot.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace moxlyr::designer {

vcl::String ReadTextFile(const vcl::String& FileName)
{
    std::ifstream in(vcl::AnsiToUtf8(FileName), std::ios::binary);
    if (!in)
        throw vcl::EFOpenError("Cannot open file " + FileName);
    return vcl::String(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void ReplaceTextFile(const vcl::String& FileName, const vcl::String& Text)
{
    const std::string path = vcl::AnsiToUtf8(FileName);
    std::string temp = path + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        throw vcl::EFCreateError("Cannot create file " + FileName);
    size_t done = 0;
    bool written = true;
    while (written && done < Text.size()) {
        const ssize_t n = ::write(fd, Text.data() + done, Text.size() - done);
        written = n > 0;
        done += written ? static_cast<size_t>(n) : 0;
    }
    written = written && ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    // mkstemp makes the file private; a form file is an ordinary document.
    if (!written || ::chmod(temp.c_str(), 0644) != 0 || std::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        throw vcl::EFCreateError("Cannot create file " + FileName);
    }
}

void CheckPictureTarget(const vcl::String& FileName)
{
    if (vcl::FileExists(FileName) && !vcl::IsSnapshotFile(FileName))
        throw vcl::EFCreateError("Refusing to replace " + FileName + ", which is not a picture written by this program");
}

}  // namespace moxlyr::designer
