// The other end of kcp_interop. It greets the UDP address given as its argument, answers every
// message with the same bytes in reverse, and exits when its standard input closes.
package main

import (
	"io"
	"log"
	"net"
	"os"
	"time"

	kcp "github.com/xtaci/kcp-go"
)

const (
	conversation = 0x5EED
	mtu          = 1472
	window       = 32
)

func reversed(message []byte) []byte {
	result := make([]byte, len(message))
	for i, b := range message {
		result[len(message)-1-i] = b
	}
	return result
}

func answer(link *kcp.KCP) {
	for size := link.PeekSize(); size > 0; size = link.PeekSize() {
		message := make([]byte, size)
		if link.Recv(message) != size || link.Send(reversed(message)) != 0 {
			log.Fatalf("cannot answer a message of %d bytes", size)
		}
	}
}

func main() {
	socket, err := net.Dial("udp", os.Args[1])
	if err != nil {
		log.Fatal(err)
	}
	go func() {
		io.Copy(io.Discard, os.Stdin)
		os.Exit(0)
	}()

	link := kcp.NewKCP(conversation, func(bytes []byte, size int) { socket.Write(bytes[:size]) })
	link.SetMtu(mtu)
	link.WndSize(window, window)
	link.NoDelay(1, 10, 1, 1)
	link.Send([]byte("hello"))

	datagram := make([]byte, 65536)
	for {
		link.Update()
		socket.SetReadDeadline(time.Now().Add(2 * time.Millisecond))
		size, err := socket.Read(datagram)
		if err != nil {
			continue
		}
		if code := link.Input(datagram[:size], true, false); code != 0 {
			log.Fatalf("a datagram was rejected with %d", code)
		}
		answer(link)
	}
}
