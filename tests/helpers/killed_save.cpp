// Starts a save and is killed midway, as a power loss or a SIGKILL stops
// one: the tests of what a stopped save leaves behind run this and look at
// the files afterwards.
//   killed_save SOURCE TARGET CALL PASSES [plain|compressed]
// opens the save SOURCE, writes it to TARGET (in the given form, by default
// SOURCE's), and raises SIGKILL before the file layer's system call CALL
// (write, fsync, truncate, close, rename) once PASSES calls of that kind
// went through. Ends with 0 when the save finished without reaching it.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "model/CVsave.h"

namespace {

class KillAt : public FileFaults::Injector {
 public:
  KillAt(FileFaults::Call call, int passes) : call_(call), passes_(passes) { FileFaults::Install(this); }
  ~KillAt() override { FileFaults::Install(nullptr); }
  KillAt(const KillAt&) = delete;
  KillAt& operator=(const KillAt&) = delete;
  int Before(FileFaults::Call call, const std::string&) override {
    if (call == call_ && passes_-- == 0) std::raise(SIGKILL);
    return 0;
  }

 private:
  FileFaults::Call call_;
  int passes_;
};

}  // namespace

int main(int argc, char** argv) {
  const std::map<std::string, FileFaults::Call> calls{
      {"write", FileFaults::Call::Write},       {"fsync", FileFaults::Call::Fsync},
      {"truncate", FileFaults::Call::Truncate}, {"close", FileFaults::Call::Close},
      {"rename", FileFaults::Call::Rename},
  };
  if ((argc != 5 && argc != 6) || calls.count(argv[3]) == 0) {
    std::fprintf(stderr,
                 "usage: killed_save SOURCE TARGET write|fsync|truncate|close|rename PASSES [plain|compressed]\n");
    return 2;
  }
  try {
    TCVsave save;
    save.Open(argv[1]);
    TSaveOptions options;
    if (argc == 6) options.form = std::string(argv[5]) == "compressed" ? TSaveForm::Compressed : TSaveForm::Plain;
    const KillAt kill(calls.at(argv[3]), std::atoi(argv[4]));
    save.Save(argv[2], options);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "killed_save: %s\n", error.what());
    return 1;
  }
  return 0;
}
