# make run : install what is missing, build the programs, tools and data trees optimised in
#            build/ (no test or benchmark programs), start marvesh in build/data/marvesh
# make run-quorvex: the same, then start Quorvex in build/data/quorvex
# make test: the same set-up, a sanitizer build of the programs, tools, data and test programs
#            in build/test/, then the whole suite headless
# make bench: the optimised build of make run with the benchmark programs, then each of them
# make fuzz: the data trees, clang if missing, the readers' libFuzzer harnesses in build/fuzz/,
#            each run for FUZZ_SECONDS; failing inputs are kept in tests/fuzz/corpus/
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60

.PHONY: run run-quorvex test deps build-release build-test build-bench bench fuzz clean

deps:
	@bash scripts/install-deps

# Each build names what it needs: the options are set on every configure, so one build folder
# serves make run and make bench in turn without building what the other needs.
build-release: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DENGINE_TESTS=OFF -DENGINE_BENCH=OFF
	cmake --build build -j $(JOBS)

build-bench: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DENGINE_TESTS=OFF -DENGINE_BENCH=ON
	cmake --build build -j $(JOBS)

build-test: deps
	cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DENGINE_SANITIZE=ON -DENGINE_BENCH=OFF
	cmake --build build/test -j $(JOBS)

run: build-release
	cd build/data/marvesh && ../../apps/marvesh

run-quorvex: build-release
	cd build/data/quorvex && ../../apps/Quorvex

test: build-test
	cd build/test && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
	  ctest --output-on-failure -j $(JOBS)

fuzz: build-release
	@bash scripts/install-deps fuzz
	cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang-19 \
	  -DCMAKE_CXX_COMPILER=clang++-19 -DENGINE_SANITIZE=ON -DENGINE_FUZZ=ON -DENGINE_TESTS=OFF -DENGINE_BENCH=OFF
	cmake --build build/fuzz -j $(JOBS) --target fuzz_harnesses
	bash tests/fuzz/run_fuzzers build/fuzz/fuzz build/data/marvesh $(FUZZ_SECONDS) $(JOBS)

bench: build-bench
	@for b in build/bench/bench_*; do [ -x "$$b" ] && "$$b"; done
	python3 scripts/startup-figures --cpu 1

clean:
	rm -rf build
