# Two entry points: `make run` (the main job) and `make test` (the whole suite).
# Both install what is missing, configure and build first.
BUILD ?= build
JOBS  ?= $(shell nproc)
# Warnings are errors in CI (CI=true), warnings elsewhere.
WERROR ?= $(if $(filter true 1,$(CI)),ON,OFF)

FUZZ_SECONDS ?= 60
STORM_EVENTS ?= 100000

.PHONY: run test setup configure build install uninstall bench bench-render asan fuzz storm clean

setup:
	@bash scripts/setup

configure: setup
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLOTWELL_WERROR=$(WERROR) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@bash scripts/run $(BUILD)

# Installs the libraries, headers, CMake package and plotwell.pc (PREFIX=... to choose where);
# uninstall removes what the last install wrote.
install: build
	@cmake --install $(BUILD) $(if $(PREFIX),--prefix $(PREFIX))

uninstall:
	@cmake --build $(BUILD) --target uninstall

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
	rm -rf $(BUILD) build-bench build-asan build-fuzz
