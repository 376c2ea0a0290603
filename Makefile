# Duelbox: `make run` plays, `make test` runs every test with sanitizers,
# `make soak` plays the long soak, `make fuzz` runs every fuzz target of
# tests/fuzz for FUZZ_SECONDS each.
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60

.PHONY: deps run build test soak bench fuzz clean

deps:
	@scripts/install-deps

build: deps
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release
	cmake --build build/release -j $(JOBS)

run: build
	./build/release/app/duelbox $(ARGS)

test: deps
	cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DDUELBOX_SANITIZE=ON
	cmake --build build/test -j $(JOBS)
	cd build/test && ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

# The long soak: every registered game, both modes, every difficulty, 180 s
# of random fingers per case (make test plays a shorter one).
soak: deps
	cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DDUELBOX_SANITIZE=ON
	cmake --build build/test -j $(JOBS) --target test_soak
	cd build/test && DUELBOX_SOAK_SECONDS=full ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS) -R '^EveryGame/Soak\.'

bench: build
	cmake --build build/release -j $(JOBS) --target benchmarks
	./build/release/bench/run-benchmarks

# Each tests/fuzz/targets/NAME.cpp is built by clang as build/fuzz/tests/fuzz/fuzz_NAME
# and run from its seeds in tests/fuzz/corpus/NAME; what it finds new is kept in
# build/fuzz/corpus/NAME, a crash, hang (10 s per input) or leak stops the run
# and leaves the input in build/fuzz/. A new target is one file and one seed
# folder, nothing here (tests/fuzz/README.md).
fuzz:
	@scripts/install-deps fuzz
	cmake -S . -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDUELBOX_FUZZ=ON
	cmake --build build/fuzz -j $(JOBS) --target fuzz_targets
	@set -e; for src in tests/fuzz/targets/*.cpp; do \
	  name=$$(basename $$src .cpp); mkdir -p build/fuzz/corpus/$$name; \
	  echo "fuzz: $$name for $(FUZZ_SECONDS) s"; \
	  ASAN_OPTIONS=detect_leaks=1 build/fuzz/tests/fuzz/fuzz_$$name -max_total_time=$(FUZZ_SECONDS) -timeout=10 \
	    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix=build/fuzz/$$name- \
	    build/fuzz/corpus/$$name tests/fuzz/corpus/$$name; \
	done

clean:
	rm -rf build
