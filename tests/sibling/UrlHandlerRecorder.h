// Points the URL launchers (MOXLYR_URL_HANDLER) at a script that records
// how it was called, in a private folder, for as long as it lives; nothing
// is ever opened.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

class UrlHandlerRecorder {
public:
    UrlHandlerRecorder()
        : FDir(std::filesystem::temp_directory_path() / ("moxurl-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(FDir);
        FRecord = FDir / "calls.txt";
        WriteScript("record.sh", "printf '%s|%s\\n' \"$#\" \"$1\" >> '" + FRecord.string() + "'\n");
        WriteScript("fail.sh", "exit 3\n");
        UseHandler("record.sh");
    }
    ~UrlHandlerRecorder()
    {
        ::unsetenv("MOXLYR_URL_HANDLER");
        std::filesystem::remove_all(FDir);
    }
    UrlHandlerRecorder(const UrlHandlerRecorder&) = delete;
    UrlHandlerRecorder& operator=(const UrlHandlerRecorder&) = delete;

    // The handler from now on: "record.sh", "fail.sh" (exits with 3), or a
    // name that is no program.
    void UseHandler(const std::string& Name) { ::setenv("MOXLYR_URL_HANDLER", (FDir / Name).c_str(), 1); }

    // The calls recorded so far, one "argument count|first argument" line each.
    std::string Calls() const
    {
        std::ifstream in(FRecord);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void Clear() { std::filesystem::remove(FRecord); }

private:
    void WriteScript(const std::string& Name, const std::string& Body)
    {
        const std::filesystem::path p = FDir / Name;
        std::ofstream(p) << "#!/bin/sh\n" << Body;
        std::filesystem::permissions(p, std::filesystem::perms::owner_all);
    }

    std::filesystem::path FDir, FRecord;
};
