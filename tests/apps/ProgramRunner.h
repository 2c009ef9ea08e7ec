// Runs one of the built programs as a user's shell would, without a shell:
// arguments are passed as they are, and the exit status and both output
// streams are captured in files of a scratch folder.
#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace moxlyr::apps_testing {

struct TProgramResult {
    int ExitStatus = -1;
    std::string Out;
    std::string Err;
};

inline std::string ReadFile(const std::filesystem::path& Path)
{
    std::ifstream in(Path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Changes to the environment of this process for a program: "NAME=VALUE"
// sets a variable, "NAME" alone removes it. By default the programs run
// headless whatever display the tests happen to be started on, so no test
// opens a window unless it asks for the live display.
using TEnvironment = std::vector<std::string>;
inline const TEnvironment HeadlessRun{"MOXLYR_DISPLAY=headless"};

inline std::vector<std::string> ChangedEnvironment(const TEnvironment& Changes)
{
    const auto nameOf = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        bool changed = false;
        for (const std::string& c : Changes)
            changed |= nameOf(c) == nameOf(entry);
        if (!changed)
            env.push_back(entry);
    }
    for (const std::string& c : Changes)
        if (c.find('=') != std::string::npos)
            env.push_back(c);
    return env;
}

// The environment for a program: this process's with the changes made.
struct TChildEnvironment {
    explicit TChildEnvironment(const TEnvironment& Changes) : Entries(ChangedEnvironment(Changes))
    {
        for (std::string& entry : Entries)
            Pointers.push_back(entry.data());
        Pointers.push_back(nullptr);
    }
    std::vector<std::string> Entries;
    std::vector<char*> Pointers;
};

// Standard input is the file Stdin when one is given, else empty.
inline TProgramResult RunProgram(const std::filesystem::path& Program, const std::vector<std::string>& Args,
                                 const std::filesystem::path& ScratchDir, const std::filesystem::path& Stdin = {},
                                 const TEnvironment& Environment = HeadlessRun)
{
    const std::filesystem::path out = ScratchDir / "stdout.txt";
    const std::filesystem::path err = ScratchDir / "stderr.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, Stdin.empty() ? "/dev/null" : Stdin.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

    std::vector<char*> argv;
    const std::string program = Program.string();
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : Args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    TProgramResult result;
    pid_t pid = 0;
    TChildEnvironment env(Environment);
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), env.Pointers.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << program;
        return result;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    result.ExitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.Out = ReadFile(out);
    result.Err = ReadFile(err);
    return result;
}

// The same with standard error on a terminal (a pseudo-terminal whose other
// end the test reads while the program runs, so that it never blocks).
inline TProgramResult RunProgramOnTerminal(const std::filesystem::path& Program, const std::vector<std::string>& Args,
                                           const std::filesystem::path& ScratchDir)
{
    TProgramResult result;
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
        ADD_FAILURE() << "no pseudo-terminal";
        return result;
    }
    const std::string terminal = ptsname(master);
    const std::filesystem::path out = ScratchDir / "stdout.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, terminal.c_str(), O_RDWR | O_NOCTTY, 0);
    posix_spawn_file_actions_addclose(&actions, master);
    std::vector<char*> argv;
    const std::string program = Program.string();
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : Args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    TChildEnvironment env(HeadlessRun);
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), env.Pointers.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        close(master);
        ADD_FAILURE() << "cannot start " << program;
        return result;
    }
    // Reading ends with EIO once the program has exited and closed its end.
    char buffer[4096];
    for (ssize_t n; (n = read(master, buffer, sizeof buffer)) > 0;)
        result.Err.append(buffer, static_cast<size_t>(n));
    close(master);
    int status = 0;
    waitpid(pid, &status, 0);
    result.ExitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.Out = ReadFile(out);
    return result;
}

// A fresh folder under the system's temporary folder, removed at the end.
class TScratchDir {
public:
    TScratchDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "moxlyr-apps-XXXXXX").string();
        FPath = mkdtemp(pattern.data());
    }
    ~TScratchDir()
    {
        std::error_code ignored;
        std::filesystem::remove_all(FPath, ignored);
    }
    TScratchDir(const TScratchDir&) = delete;
    TScratchDir& operator=(const TScratchDir&) = delete;

    const std::filesystem::path& GetPath() const { return FPath; }

private:
    std::filesystem::path FPath;
};

}  // namespace moxlyr::apps_testing
