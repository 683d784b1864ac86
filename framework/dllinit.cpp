// Shared-library entry point: it reports success for every reason and does nothing
// else; all preparation happens in InitializeDLL.
#if defined(_WIN32)
extern "C" int __attribute__((stdcall)) DllMain(void* instance, unsigned long reason, void* reserved) {
    (void)instance;
    (void)reason;
    (void)reserved;
    return 1;
}
#endif
