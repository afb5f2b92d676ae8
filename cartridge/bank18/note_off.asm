; 0xCF: a held note of this track ends. An operand 0x24-0x7F is its note
; number; the first channel whose held note (gate 0, attack to sustain) has
; this owner and note number plus transpose is released.

  org $4BA6
note_off:
  ld a, (w_sound_operand)
  cp $24
  jr c, .match
  cp $80
  jr nc, .match
  inc de
  ld c, a
  ld a, TRACK_NOTE
  call track_field
  ld (hl), c
.match:
  call transposed_note
  ld (w_sound_arg_e), a
  call owner_code
  ld b, a
  push de
  call walk_all_channels
.channel:
  current_channel_to_hl
  bit CHANNEL_HOLDS_NOTE, (hl)
  jr z, .next
  inc hl
  inc hl
  ld a, (hl+)
  cp b
  jr nz, .next
  ld a, (w_sound_arg_e)
  cp (hl)
  jr nz, .next
  inc hl
  inc hl
  inc hl
  inc hl
  ld a, (hl)
  and a
  jr nz, .next
  call release_request
  jr .done
.next:
  call next_channel
  jr nz, .channel
  jr .done

; The jump back to the event read stands at 4C06.
  org $4C05
.done:
  pop de
  jp event_read
