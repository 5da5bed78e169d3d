// varnello-chart entry.
int main() { return 0; }
