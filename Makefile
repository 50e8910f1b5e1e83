# make run: set up, build and start Larkspoon.  make test: set up, build and run every test.
BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)
GEN        := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")
CI_FLAGS   := $(if $(CI),-DLARK_WERROR=ON,)
# Tests write their stores and pictures in throwaway folders; in memory, the stores' fsync costs nothing.
TEST_TMPDIR ?= $(shell [ -d /dev/shm ] && [ -w /dev/shm ] && echo /dev/shm || echo $${TMPDIR:-/tmp})

.PHONY: run test setup build build-asan test-asan clean

setup:
	@./scripts/setup

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) $(GEN) $(CI_FLAGS)

build: setup $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/app/larkspoon $(ARGS)

# Every test, then the runtime tests and the random play of every game again under AddressSanitizer and
# UndefinedBehaviorSanitizer.
test: build
	cd $(BUILD) && TMPDIR=$(TEST_TMPDIR) ctest -j $(JOBS) --output-on-failure --timeout 600
	$(MAKE) --no-print-directory test-asan

$(ASAN_BUILD)/CMakeCache.txt:
	cmake -S . -B $(ASAN_BUILD) $(GEN) $(CI_FLAGS) -DLARK_SANITIZE=ON -DLARK_BENCH=OFF

build-asan: setup $(ASAN_BUILD)/CMakeCache.txt
	cmake --build $(ASAN_BUILD) -j $(JOBS)

test-asan: build-asan
	cd $(ASAN_BUILD) && TMPDIR=$(TEST_TMPDIR) ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest -j $(JOBS) -L 'runtime|sanitize' --output-on-failure --timeout 900

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
