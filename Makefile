# Duelbox: `make run` plays, `make test` runs every test with sanitizers.
JOBS ?= $(shell nproc)

.PHONY: deps run build test soak bench clean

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

clean:
	rm -rf build
