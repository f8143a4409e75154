# The two set-up commands: `make run` and `make test`. Both install what is missing first.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: run test package deps build clean bench

# Builds only the game and its host: the tests are built by `make test`.
run: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS) --target fernquill
	$(BUILD)/bin/fernquill

# Every test in a plain build, then again under the sanitizers, then a short model fuzz run.
test: test-plain test-sanitized test-fuzz

test-plain: build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# A Debian package of the game in $(BUILD)/, its Depends worked out by dpkg-shlibdeps.
package: build
	cd $(BUILD) && cpack -G DEB

build: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

deps:
	@scripts/install-deps.sh

clean:
	rm -rf $(BUILD)

# Benchmarks in a Release build; prints the table and draws the plot.
BENCH_BUILD ?= build-bench
bench: deps
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target fernquill_bench
	$(BENCH_BUILD)/bin/fernquill_bench --plot docs/bench.png $(BENCH_ARGS) | tee bench/results.md

# The same project and tests under AddressSanitizer, LeakSanitizer and UBSan; every report
# stops the test that caused it.
SAN_BUILD ?= build-asan
SAN_ENV = QT_QPA_PLATFORM=offscreen \
	ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/reliability/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# The model fuzzer (clang, libFuzzer): `make fuzz` runs it for FUZZ_SECONDS, `make test` for
# CI_FUZZ_SECONDS. The random-input run of the whole game: `make soak`, SOAK_EVENTS events.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
CI_FUZZ_SECONDS ?= 20
SOAK_EVENTS ?= 100000
SOAK_SEED ?= 1

.PHONY: test-plain test-sanitized test-fuzz build-sanitized build-fuzzer fuzz soak

build-sanitized: deps
	cmake -S . -B $(SAN_BUILD) -DFERNQUILL_SANITIZE=ON $(CMAKE_FLAGS)
	cmake --build $(SAN_BUILD) -j $(JOBS)

# The screen-reader test (label screen_reader) runs in the plain build only: it plays through the
# same code, and a screen reader adds nothing to the sanitizers' checks.
test-sanitized: build-sanitized
	$(SAN_ENV) ctest --test-dir $(SAN_BUILD) --output-on-failure -j $(JOBS) -LE screen_reader

build-fuzzer: deps
	CC=clang-14 CXX=clang++-14 cmake -S fuzz -B $(FUZZ_BUILD) -DFUZZ_SECONDS=$(CI_FUZZ_SECONDS)
	cmake --build $(FUZZ_BUILD) -j $(JOBS)

test-fuzz: build-fuzzer
	ctest --test-dir $(FUZZ_BUILD) --output-on-failure

fuzz: build-fuzzer
	mkdir -p $(FUZZ_BUILD)/corpus
	$(FUZZ_BUILD)/model_fuzzer -max_total_time=$(FUZZ_SECONDS) -timeout=10 -print_final_stats=1 \
		$(FUZZ_BUILD)/corpus fuzz/corpus

soak: build-sanitized
	$(SAN_ENV) $(SAN_BUILD)/bin/soak --events $(SOAK_EVENTS) --seed $(SOAK_SEED)
