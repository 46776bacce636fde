# Two entry points: `make run` (the main job) and `make test` (the whole suite).
# Both install what is missing, configure and build first; `make run` builds only what it runs
# (the library's parts, the demo host, the command line), needing only the build packages.
BUILD ?= build
JOBS  ?= $(shell nproc)
# Warnings are errors in CI (CI=true), warnings elsewhere.
WERROR ?= $(if $(filter true 1,$(CI)),ON,OFF)

FUZZ_SECONDS ?= 60
STORM_EVENTS ?= 100000

.PHONY: run test setup setup-min configure build install uninstall docs bench bench-render asan fuzz storm clean

setup:
	@bash scripts/setup

# Only what building and running needs: no test, benchmark, fuzzing or documentation tools.
setup-min:
	@bash scripts/setup --minimal

configure: setup
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLOTWELL_WERROR=$(WERROR) \
		-DPLOTWELL_TESTS=ON -DPLOTWELL_BENCH=ON >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# A build folder made here has no tests or benchmarks (`make test` turns them on later); one
# that exists keeps its settings. Either way only the programs run are built.
RUN_TARGETS = plotwell_cli TabrixChartDemo
run: setup-min
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLOTWELL_WERROR=$(WERROR) \
		$(if $(wildcard $(BUILD)/CMakeCache.txt),,-DPLOTWELL_TESTS=OFF -DPLOTWELL_BENCH=OFF) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target $(RUN_TARGETS)
	@bash scripts/run $(BUILD)

# Installs a Release build (its own folder, no tests or benchmarks) of the libraries, the plotwell
# program, headers, CMake package, plotwell.pc and the Python module (PREFIX=... to choose
# where); uninstall removes what the last install wrote.
RELEASE = build-release
install: setup-min
	@cmake -S . -B $(RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=Release -DPLOTWELL_TESTS=OFF \
		-DPLOTWELL_BENCH=OFF >/dev/null
	@cmake --build $(RELEASE) -j $(JOBS)
	@cmake --install $(RELEASE) $(if $(PREFIX),--prefix $(PREFIX))

uninstall:
	@cmake --build $(RELEASE) --target uninstall

# The API reference of the public headers, in $(BUILD)/docs/html (needs doxygen: make setup).
docs:
	@mkdir -p $(BUILD)/docs
	@PLOTWELL_VERSION=$$(sed -n 's/^project(Plotwell VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt) \
		PLOTWELL_DOCS_OUT=$(BUILD)/docs doxygen docs/Doxyfile
	@echo "API reference: $(BUILD)/docs/html/index.html"

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: setup
	@cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DPLOTWELL_TESTS=OFF >/dev/null
	@cmake --build build-bench -j $(JOBS)
	@for b in build-bench/bin/bench_*; do [ -x "$$b" ] && QT_QPA_PLATFORM=offscreen "$$b"; done

# Whole-process cost of `plotwell render` in $(BUILD); BASE=OTHER/bin/plotwell measures an older
# build side by side in the same run, RUNS=N runs of each (the best counts).
bench-render: configure
	@cmake --build $(BUILD) -j $(JOBS) --target plotwell_cli bench_render
	@$(BUILD)/bin/bench_render $(if $(BASE),--base $(BASE)) $(if $(RUNS),--runs $(RUNS))

asan: setup
	@cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPLOTWELL_SANITIZE=ON -DPLOTWELL_BENCH=OFF >/dev/null
	@cmake --build build-asan -j $(JOBS)
	@cd build-asan && LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# libFuzzer programs under clang with ASan and UBSan, each for FUZZ_SECONDS from its seed corpus.
fuzz: setup
	@cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
		-DPLOTWELL_FUZZ=ON -DPLOTWELL_TESTS=OFF -DPLOTWELL_BENCH=OFF >/dev/null
	@cmake --build build-fuzz -j $(JOBS) --target fuzz_data_file fuzz_script fuzz_number_text fuzz_answer fuzz_download
	@FUZZ_SECONDS=$(FUZZ_SECONDS) bash scripts/fuzz build-fuzz

# The event storm in the sanitizer build, STORM_EVENTS events for every chart type.
storm: setup
	@cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPLOTWELL_SANITIZE=ON -DPLOTWELL_BENCH=OFF >/dev/null
	@cmake --build build-asan -j $(JOBS) --target test_storm
	@QT_QPA_PLATFORM=offscreen PLOTWELL_STORM_EVENTS=$(STORM_EVENTS) build-asan/bin/test_storm

clean:
	rm -rf $(BUILD) $(RELEASE) build-bench build-asan build-fuzz
