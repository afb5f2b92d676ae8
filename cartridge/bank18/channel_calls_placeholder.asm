; PLACEHOLDER: the channel output's routines and the instrument table that
; the note events use, at the addresses where they are built; until then the
; bytes there are zeros (no operations up to the next routine).
release_request equ $4C3C      ; HL = a channel's gate: its note is released
silence_channel equ $5007      ; the selected hardware channel goes quiet
instrument_table equ $50FB     ; six bytes an instrument
