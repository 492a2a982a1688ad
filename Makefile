# Front door for building, running and testing the editor.
#   make run              install what is missing, build, start the editor
#   make test             install, build, run every test through CTest
#   make test SANITIZE=1  the same with AddressSanitizer and UBSan, in build-asan/
#   make windows          cross-builds cvsaveeditor.exe and its zip for Windows (mingw-w64)
#   make test-windows     the same with the tests, run under wine
#   make mutate           which planted faults the tests catch (scripts/mutate.py)
#   make format           formats the C++ sources; make format-check fails on any drift
#   make translations     brings data/translations/*.ts up to date with the texts in the code

SANITIZE ?= 0
ifeq ($(SANITIZE),1)
BUILD_DIR ?= build-asan
CMAKE_FLAGS = -DCMAKE_BUILD_TYPE=Debug -DCVSE_SANITIZE=ON
else
BUILD_DIR ?= build
CMAKE_FLAGS = -DCMAKE_BUILD_TYPE=RelWithDebInfo
endif

JOBS ?= $(shell nproc)

.PHONY: all deps format-deps configure build run test package fuzz bench mutate format format-check clean deps-windows windows-configure windows test-windows translations

all: build

deps:
	@./scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS)

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# Builds the editor alone, not the tests, before it starts.
translations: configure
	@cmake --build $(BUILD_DIR) --target update_translations

run: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target cvsaveeditor
	@./$(BUILD_DIR)/app/cvsaveeditor

# Every test runs with files limited to 1 GiB (a soft limit a test may lift
# for a sparse file): a test whose own bound on its writes is broken fails
# alone instead of filling the machine's disk.
TEST_FILE_LIMIT_KIB ?= 1048576
test: build
	@cd $(BUILD_DIR) && ulimit -S -f $(TEST_FILE_LIMIT_KIB) && ctest --output-on-failure -j $(JOBS)

# Builds the Debian package and holds it to lintian: any error or warning fails.
package: build
	@cd $(BUILD_DIR) && cpack -G DEB
	@lintian --fail-on error,warning $(BUILD_DIR)/cvsaveeditor_*.deb
	@ls $(BUILD_DIR)/*.deb

# Times Open, Save, Open through the window and a slot change beside their
# floors, alternated, BENCH_ROUNDS rounds (median, minimum, maximum).
BENCH_ROUNDS ?= 9
bench: deps
	@cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DCVSE_BENCH=ON
	@cmake --build build-bench -j $(JOBS) --target cvsave_bench
	@cd build-bench && ./bench/cvsave_bench $(BENCH_ROUNDS)

# Fuzzes the file reader and the document, then the compressed form's
# reader, for FUZZ_SECONDS each (CI runs 45 s each).
FUZZ_SECONDS ?= 600
fuzz: deps
	@cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DCVSE_WITH_UI=OFF -DCVSE_FUZZ=ON
	@cmake --build build-fuzz -j $(JOBS)
	@mkdir -p build-fuzz/seeds build-fuzz/corpus
	@./build-fuzz/fuzz/make_seeds build-fuzz/seeds
	@./build-fuzz/fuzz/fuzz_save build-fuzz/corpus build-fuzz/seeds -max_len=33000 -timeout=10 \
	  -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1
	@mkdir -p build-fuzz/corpus-container
	@./build-fuzz/fuzz/fuzz_container build-fuzz/corpus-container build-fuzz/seeds -max_len=33000 -timeout=10 \
	  -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1

# Puts one plausible fault at a time into a scratch copy of the tree and
# reports which ones the tests catch (minutes; not run by CI).
mutate: deps
	@./scripts/mutate.py

# Applies .clang-format to every C++ source. Needs clang-format alone, not
# everything the build and the tests need.
format-deps:
	@./scripts/install-packages.sh clang-format git

format: format-deps
	@clang-format -i $$(git ls-files '*.cpp' '*.h')

format-check: format-deps
	@clang-format --dry-run --Werror $$(git ls-files '*.cpp' '*.h')

# The Windows stage: Qt for Windows from $$CVSE_QT_WINDOWS, the project's
# cache or ../shared/qt6-mingw (scripts/qt-windows.sh); the artwork
# rasteriser built natively first; the tests under wine in a private prefix
# inside the build folder.
WINDOWS_BUILD_DIR ?= build-windows
deps-windows:
	@./scripts/install-deps-windows.sh

windows-configure: deps-windows configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target rasterize_art
	@qt=$$(./scripts/qt-windows.sh) && \
	  "$$qt/bin/qt-cmake" -S . -B $(WINDOWS_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DCVSE_WITH_UI=ON \
	    -DQT_CHAINLOAD_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-w64.cmake \
	    -DCVSE_RASTERIZE_ART=$(CURDIR)/$(BUILD_DIR)/tools/rasterize_art \
	    "-DCMAKE_CROSSCOMPILING_EMULATOR=$(CURDIR)/scripts/wine-run.sh;$(CURDIR)/$(WINDOWS_BUILD_DIR);$$qt" >/dev/null

# cvsaveeditor.exe and the zip a player unpacks and runs.
windows: windows-configure
	@cmake --build $(WINDOWS_BUILD_DIR) -j $(JOBS) --target windows_zip windows_installer
	@ls $(WINDOWS_BUILD_DIR)/*.zip $(WINDOWS_BUILD_DIR)/*.exe

test-windows: windows-configure
	@cmake --build $(WINDOWS_BUILD_DIR) -j $(JOBS)
	@cd $(WINDOWS_BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf build build-asan build-fuzz build-bench build-windows
