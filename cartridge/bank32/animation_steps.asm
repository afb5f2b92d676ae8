; The animation and motion steps that the bank's object types call once a
; frame on the current object's record in high RAM.

; The two-frame toggle, the countdown of bank 30's kinds.
  org $4390
toggle_frame:
  count_down_and_flip_frame_body

; The frame-delta step: once h_obj_timer runs out (reloaded with A) the next
; of the four deltas of object_frame_steps is added to h_obj_frame, indexed by
; h_obj_work counting 3, 2, 1, 0 and from 4 again after 0 (B = 4 then), so
; that the frame runs base + 1, base, base + 2, base. HL = h_obj_frame and
; DE points into the deltas after a change.
  org $439D
step_frame_deltas:
  ld hl, h_obj_timer
  dec (hl)
  ret nz
  ld (hl), a
  inc l
  dec (hl)
  jr nz, .index
  ld b, 4
  ld (hl), b
.index:
  ld a, (hl)
  and 3                         ; the 4 stored after 0 reads as index 0
  ld d, high(object_frame_steps)
  ld e, a
  ld a, (de)
  ld l, low(h_obj_frame)
  add a, (hl)
  ld (hl), a
  ret

; The frame-pair step: once h_obj_timer runs out the next pair (frame,
; duration) of the table at DE is shown, the pairs taken from the last to the
; first and again from the last. h_obj_work counts the table down by 2 from A,
; the table's length, to which it is reloaded after the first pair. B = 0
; after a pair is taken.
  org $43B6
step_frame_pairs:
  next_frame_pair
  jr nz, .pair
  ld (hl), a
.pair:
  ld l, e
  ld h, d
  ld b, 0
  load_animation_pair
  ret

; The displacement-script step: once h_obj_work + 2 runs out the record at the
; address in h_obj_work + 3 (low byte first) is taken, or the script's first
; record at DE when the end byte 0 is reached: its calls go to h_obj_work + 2
; and its signed dy and dx are added to the position at once. H = $FF after a
; record is taken.
  org $43CE
step_displacement_script:
  ld hl, h_obj_work + 2
  dec (hl)
  ret nz
  inc l
  ld a, (hl+)
  ld h, (hl)
  ld l, a
  ld a, (hl)
  and a
  jr nz, .record
  ld h, d
  ld l, e
  ld a, (hl)
.record:
  ldh (h_obj_work + 2), a
  inc hl
  ld a, (hl+)
  ld b, a
  ld a, (hl+)
  ld c, a
  ld a, l
  ldh (h_obj_work + 3), a
  ld a, h
  ldh (h_obj_work + 4), a
  ld hl, h_obj_y
  add_signed_to_word b, .y_done
.y_done:
  inc l
  add_signed_to_word c, .x_done
.x_done:
  ret
