/*
 * Runs the built program in a child process. The child points stdin at /dev/null and stdout and
 * stderr at two files in a temp folder, then execs the program. The parent waits and reads both
 * files back. A failed redirect or exec ends the child with code 127.
 */
#include "CliProcess.h"

#include "TestSupport.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// In the child: point fd at a fresh file, or give up.
void RedirectOrExit(int fd, const std::string& path, int flags)
{
    const int file = ::open(path.c_str(), flags, 0644);
    if (file < 0 || ::dup2(file, fd) < 0)
        ::_exit(127);
    ::close(file);
}

} // namespace

CliResult RunCli(const std::vector<std::string>& args)
{
    TempFolder capture;
    const std::string outPath = capture.File("stdout");
    const std::string errPath = capture.File("stderr");

    std::vector<char*> argv;
    std::string program = QUILLMERE_CLI_PATH;
    argv.push_back(program.data());
    // execv needs char* pointers, so the arguments are copied into strings that stay alive until
    // the call, with the program path as the first entry and a null pointer ending the list.
    std::vector<std::string> copies = args;
    for (auto& arg : copies)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    CliResult result;
    const pid_t child = ::fork();
    // When fork fails the result keeps exit code -1 and empty text.
    if (child < 0)
        return result;
    if (child == 0) {
        RedirectOrExit(STDIN_FILENO, "/dev/null", O_RDONLY);
        RedirectOrExit(STDOUT_FILENO, outPath, O_WRONLY | O_CREAT | O_TRUNC);
        RedirectOrExit(STDERR_FILENO, errPath, O_WRONLY | O_CREAT | O_TRUNC);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    int status = 0;
    // A child ended by a signal leaves exitCode at -1.
    if (::waitpid(child, &status, 0) == child && WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    result.out = ReadBytes(outPath);
    result.err = ReadBytes(errPath);
    return result;
}
