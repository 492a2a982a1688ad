// Measures the editor against the floors the machine sets, side by side in
// one run: Open against a bare read of the same file, Save against a bare
// write, flush and rename of the same bytes, a slot change against one frame
// at 60 Hz; the file figures at 16 KiB, 1 MiB and 64 MiB.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QTabBar>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <random>
#include <string>

#include "CVsave.h"
#include "Platform.h"
#include "UPri.h"

namespace {

constexpr std::string_view Signature = "CRIMSON VAULT         BACKUP RAMPROGRAMMED BY          KARO TELM";

QTemporaryDir* Folder() {
  // In the build folder, on the same disk a user's saves would be on.
  static QTemporaryDir folder(QDir::currentPath() + "/bench-XXXXXX");
  return &folder;
}

std::string SaveFile(std::size_t size) {
  const std::string path = Folder()->filePath(QString("save-%1.srm").arg(size)).toStdString();
  if (!QFile::exists(QString::fromStdString(path))) {
    std::mt19937 random(static_cast<std::uint32_t>(size));
    TImage image(size);
    for (auto& byte : image) byte = static_cast<std::uint8_t>(random());
    std::copy(Signature.begin(), Signature.end(), image.begin());
    WriteFileSafely(path, image);
  }
  return path;
}

void BM_Open(benchmark::State& state) {
  const std::string path = SaveFile(static_cast<std::size_t>(state.range(0)));
  TCVsave save;
  for (auto _ : state) benchmark::DoNotOptimize(save.Open(path));
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

// What any program pays to have the file in memory.
void BM_BareRead(benchmark::State& state) {
  const std::string path = SaveFile(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    struct stat st {};
    ::fstat(fd, &st);
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(st.st_size));
    benchmark::DoNotOptimize(::read(fd, buffer.data(), buffer.size()));
    ::close(fd);
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_Save(benchmark::State& state) {
  const std::string path = SaveFile(static_cast<std::size_t>(state.range(0)));
  const std::string target = path + ".out";
  TCVsave save;
  save.Open(path);
  for (auto _ : state) save.Save(target);
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

// What any program pays to replace a file safely: write, flush, rename.
void BM_BareWrite(benchmark::State& state) {
  const std::string path = SaveFile(static_cast<std::size_t>(state.range(0)));
  const std::string target = path + ".bare", temp = path + ".bare.tmp";
  const TImage image = ReadWholeFile(path);
  for (auto _ : state) {
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    benchmark::DoNotOptimize(::write(fd, image.data(), image.size()));
    ::fsync(fd);
    ::close(fd);
    ::rename(temp.c_str(), target.c_str());
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_SlotChange(benchmark::State& state) {
  Platform::Script::Start();
  const std::string path = SaveFile(16384);
  TfrmPri window;
  Platform::Script::FileName(QString::fromStdString(path));
  window.acAbrirExecute();
  auto* tabs = window.findChild<QTabBar*>("tabCtrlPartidas");
  int slot = 0;
  for (auto _ : state) {
    slot = (slot + 1) % 5;
    tabs->setCurrentIndex(slot);  // stores the slot left, shows the new one
  }
  Platform::Script::Stop();
}

BENCHMARK(BM_Open)->Arg(16 << 10)->Arg(1 << 20)->Arg(64 << 20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareRead)->Arg(16 << 10)->Arg(1 << 20)->Arg(64 << 20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Save)->Arg(16 << 10)->Arg(1 << 20)->Arg(64 << 20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareWrite)->Arg(16 << 10)->Arg(1 << 20)->Arg(64 << 20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SlotChange)->Unit(benchmark::kMicrosecond);

// Keeps each run's time so the summary can set it beside its floor.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> microseconds;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
        microseconds[run.benchmark_name()] = run.GetAdjustedRealTime();  // in the benchmark's unit, µs
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

void Row(const char* figure, double time, const char* floorName, double floor, double target) {
  const double ratio = time / floor;
  std::printf("%-22s %12.1f us   %-24s %12.1f us   %6.2fx   target %s %.2gx: %s\n", figure, time, floorName, floor,
              ratio, target < 1 ? "<" : "<=", target, ratio <= target ? "met" : "MISSED");
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  auto& t = reporter.microseconds;
  std::printf("\n%-22s %15s   %-24s %15s   %7s\n", "figure", "time", "floor", "floor time", "ratio");
  for (const char* size : {"16384", "1048576", "67108864"}) {
    const std::string label = std::string(size);
    Row(("Open " + label).c_str(), t["BM_Open/" + label], "bare read", t["BM_BareRead/" + label], 2.0);
    Row(("Save " + label).c_str(), t["BM_Save/" + label], "bare write+flush+rename", t["BM_BareWrite/" + label], 1.5);
  }
  Row("Slot change", t["BM_SlotChange"], "one frame at 60 Hz", 16667.0, 0.06);
  return 0;
}
