// Runs the start-up benchmark: starts each program directly (fork and exec, no shell), waits
// for it and reads its resource usage from the kernel, so that nothing but the program is in a
// sample. Each program runs alternately with the two baselines, round by round, so that a
// slow spell of the machine falls on all three alike.
//
//   bench_launcher RUNS BASELINE PROGRAM...
//
// BASELINE is the bare window; run with "--chinese" it shows one line of Chinese. Prints,
// for each, the median and spread of the time from start to exit (the programs and baselines
// end at their first paint) and of the peak resident memory, and the program's ratios: time to
// the window with one line of Chinese, memory to the bare window.

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Sample {
    double milliseconds;
    double residentMiB;
};

struct Command {
    std::string name;
    std::vector<std::string> arguments;
};

volatile pid_t runningChild = 0;

// A program that does not end within a minute is stopped, so that the benchmark ends.
void stopHungChild(int) {
    if (runningChild > 0)
        kill(runningChild, SIGKILL);
}

double now() {
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

Sample run(const Command &command, int nullDevice) {
    std::vector<char *> argv;
    for (const std::string &argument : command.arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);

    const double start = now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(nullDevice, STDIN_FILENO);
        dup2(nullDevice, STDOUT_FILENO);
        dup2(nullDevice, STDERR_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    if (child < 0) {
        std::perror("fork");
        std::exit(EXIT_FAILURE);
    }
    runningChild = child;
    alarm(60);
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    alarm(0);
    runningChild = 0;
    const double end = now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::fprintf(stderr, "%s did not end well (status %d)\n", command.name.c_str(), status);
    return {end - start, static_cast<double>(usage.ru_maxrss) / 1024.0};
}

struct Summary {
    double median, low, high;
};

Summary summarize(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {median, values.front(), values.back()};
}

struct Row {
    std::vector<double> milliseconds, residentMiB;
    void add(const Sample &sample) {
        milliseconds.push_back(sample.milliseconds);
        residentMiB.push_back(sample.residentMiB);
    }
};

void printRow(const std::string &name, const Row &row, double baseMilliseconds,
              double baseResidentMiB) {
    const Summary time = summarize(row.milliseconds);
    const Summary memory = summarize(row.residentMiB);
    std::printf("%-22s %7.1f (%5.1f-%5.1f) %6.2f %9.1f (%5.1f-%5.1f) %6.2f\n", name.c_str(),
                time.median, time.low, time.high, time.median / baseMilliseconds, memory.median,
                memory.low, memory.high, memory.median / baseResidentMiB);
}

std::string baseName(const std::string &path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s RUNS BASELINE [PROGRAM...]\n", argv[0]);
        return EXIT_FAILURE;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    const Command bare{"bare window", {argv[2]}};
    const Command chinese{"+ one line of Chinese", {argv[2], "--chinese"}};
    std::vector<Command> programs;
    for (int index = 3; index < argc; ++index)
        programs.push_back({baseName(argv[index]), {argv[index]}});

    std::signal(SIGALRM, stopHungChild);
    const int nullDevice = open("/dev/null", O_RDWR);

    Row bareRow, chineseRow;
    std::vector<Row> programRows(programs.size());
    std::vector<Row> bareBeside(programs.size()), chineseBeside(programs.size());
    for (std::size_t p = 0; p < std::max<std::size_t>(programs.size(), 1); ++p) {
        for (int round = 0; round < runs; ++round) {
            const Sample b = run(bare, nullDevice);
            const Sample c = run(chinese, nullDevice);
            bareRow.add(b);
            chineseRow.add(c);
            if (p < programs.size()) {
                bareBeside[p].add(b);
                chineseBeside[p].add(c);
                programRows[p].add(run(programs[p], nullDevice));
            }
        }
    }

    utsname system{};
    uname(&system);
    std::printf("machine: %ld cores, %s %s %s, runs: %d each, alternating with the baselines\n",
                sysconf(_SC_NPROCESSORS_ONLN), system.sysname, system.release, system.machine,
                runs);
    std::printf("%-22s %23s %6s %25s %6s\n", "program", "start-up ms (spread)", "ratio",
                "peak RSS MiB (spread)", "ratio");
    const Summary bareTime = summarize(bareRow.milliseconds);
    const Summary bareMemory = summarize(bareRow.residentMiB);
    printRow(bare.name, bareRow, bareTime.median, bareMemory.median);
    printRow(chinese.name, chineseRow, bareTime.median, bareMemory.median);
    std::printf("(a program's ratios are to the baselines run beside it: start-up to the window "
                "with one line of Chinese, memory to the bare window)\n");
    for (std::size_t p = 0; p < programs.size(); ++p)
        printRow(programs[p].name, programRows[p], summarize(chineseBeside[p].milliseconds).median,
                 summarize(bareBeside[p].residentMiB).median);
    return EXIT_SUCCESS;
}
