"""The pieces of bench/run_all.py: one small module a job."""
